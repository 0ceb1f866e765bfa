@echo off
echo Számlázás
